// The analytics events of the bonus stages. Some are filed under the scene's name as it is, some without its blanks.
#pragma once

#include <string>
#include <string_view>

std::string WithoutBlanks(std::string_view sceneName);

void SendBonusStageEvent(std::string_view sceneName, std::string_view action);
// For what happens in the bonus scene that is being played.
void SendBonusRunEvent(std::string_view action);
