// Easing curves over t in 0..1. Each runs from 0 to 1, except where its comment says otherwise.
#pragma once

namespace EasingFunctions {

float Linear(float t);

float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);

float InCubic(float t);
float OutCubic(float t);
float InOutCubic(float t);

float InQuart(float t);
float OutQuart(float t);
float InOutQuart(float t);

float InQuint(float t);
float OutQuint(float t);
float InOutQuint(float t);

// Runs from -1 to 0. The arch of a ball's path relies on that.
float InSine(float t);
float OutSine(float t);
float InOutSine(float t);

// These three miss their ends by about a thousandth.
float InExpo(float t);
float OutExpo(float t);
float InOutExpo(float t);

float InCirc(float t);
float OutCirc(float t);
float InOutCirc(float t);

float InElastic(float t);
float OutElastic(float t);
float InOutElastic(float t);

float InBack(float t);
float OutBack(float t);
float InOutBack(float t);

float InBounce(float t);
float OutBounce(float t);
float InOutBounce(float t);

}  // namespace EasingFunctions
