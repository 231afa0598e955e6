// A bubble with a line of speech in it. The list and the place in it are kept here for whoever makes it speak.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Text.h"

class SpeechBubbleController : public engine::Component {
public:
    engine::Ref<engine::Text> speechText;
    std::vector<std::string> speechList;
    int speechIndex = 0;

    void ChangeText(std::string_view newText) const { speechText->SetText(newText); }
};
