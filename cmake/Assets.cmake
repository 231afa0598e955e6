# The programs look for assets/ beside themselves. Data and shaders are linked, so that an edit needs no build.
set(ASSET_FOLDER "${PROJECT_BINARY_DIR}/assets")
file(MAKE_DIRECTORY "${ASSET_FOLDER}/fonts")
foreach(folder data shaders)
    file(RELATIVE_PATH source "${ASSET_FOLDER}" "${PROJECT_SOURCE_DIR}/assets/${folder}")
    file(CREATE_LINK "${source}" "${ASSET_FOLDER}/${folder}" SYMBOLIC)
endforeach()

# The fonts come from the machine's packages and are copied, so that a build keeps working without them.
find_file(TEXT_FONT Quicksand-Bold.ttf REQUIRED PATH_SUFFIXES share/fonts/truetype/quicksand)
find_file(ICON_FONT MaterialIcons-Regular.ttf REQUIRED PATH_SUFFIXES share/fonts/truetype/material-design-icons-iconfont)
find_file(ICON_TABLE _variables.scss REQUIRED PATH_SUFFIXES share/fonts-material-design-icons-iconfont/scss)
configure_file("${TEXT_FONT}" "${ASSET_FOLDER}/fonts/text.ttf" COPYONLY)
configure_file("${ICON_FONT}" "${ASSET_FOLDER}/fonts/icons.ttf" COPYONLY)

# One line to an icon: its name and its hexadecimal code point.
set(icon_entry "\"([a-z0-9_]+)\": ([0-9a-f]+)")
file(STRINGS "${ICON_TABLE}" icons REGEX "${icon_entry}")
list(TRANSFORM icons REPLACE ".*${icon_entry}.*" "\\1 \\2")
list(JOIN icons "\n" icons)
file(CONFIGURE OUTPUT "${ASSET_FOLDER}/fonts/icon-names.txt" CONTENT "${icons}\n")
