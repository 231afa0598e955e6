# The programs look for assets/ beside themselves. Data and shaders are linked, so that an edit needs no build.
set(ASSET_FOLDER "${PROJECT_BINARY_DIR}/assets")
file(MAKE_DIRECTORY "${ASSET_FOLDER}/fonts")
foreach(folder data shaders)
    file(RELATIVE_PATH source "${ASSET_FOLDER}" "${PROJECT_SOURCE_DIR}/assets/${folder}")
    file(CREATE_LINK "${source}" "${ASSET_FOLDER}/${folder}" SYMBOLIC)
endforeach()
