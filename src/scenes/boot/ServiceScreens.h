// What the local services show. Each has a canvas of its own, over those of the game.
#pragma once

class LocalConsent;
class LocalMediation;

void BuildConsentLayer(LocalConsent& consent);
void BuildAdPlaceholders(LocalMediation& mediation);
