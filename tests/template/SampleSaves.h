#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Assets.h"

// A file of tests/template/saves, without the line break at its end.
inline std::string SampleSave(std::string_view name) {
    std::ifstream file(engine::AssetFolder().parent_path() / "sample-saves" / name);
    std::string xml;
    std::getline(file, xml, '\0');
    return xml.substr(0, xml.rfind('>') + 1);
}
