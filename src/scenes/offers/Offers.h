// Everything in a stage that is on offer: advertisements, timed cards, ball offers, bundles and the shop.
#pragma once

struct Playfield;
struct StageContext;

// Call it once the play field and the stage's economy are built.
void BuildOffers(const StageContext& stage, const Playfield& playfield);

// The parts of it. A bonus stage has only the first.
void BuildAdvertising(const StageContext& stage);
void BuildBoosts(const StageContext& stage, const Playfield& playfield);
void BuildOfferCards(const StageContext& stage, const Playfield& playfield);
void BuildBallOffers(const StageContext& stage);
void BuildSpecialBallOffer(const StageContext& stage, const Playfield& playfield);
void BuildBundleCards(const StageContext& stage);
void BuildShop(const StageContext& stage);
