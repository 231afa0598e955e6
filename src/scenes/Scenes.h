#pragma once

// The build indexes. The six stages follow one another from kFirstStage, and the four bonus stages after them.
namespace SceneIndex {

inline constexpr int kBoot = 0;
inline constexpr int kLoading = 1;
inline constexpr int kFirstStage = 2;

}  // namespace SceneIndex

// Reads and checks the game's data, and tells the running world of every scene. Bad data throws engine::DataError.
void RegisterScenes();
