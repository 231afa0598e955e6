// Everything in a stage that is on offer: advertisements, timed cards, ball offers, bundles and the shop.
#pragma once

namespace engine {
class SceneObject;
}

struct Playfield;
struct StageContext;

// Call it once the play field and the stage's economy are built.
void BuildOffers(const StageContext& stage, const Playfield& playfield);

// The parts of it. A bonus stage has only the first. The small offer buttons go into `row`.
void BuildAdvertising(const StageContext& stage);
void BuildBoosts(const StageContext& stage, const Playfield& playfield);
void BuildOfferCards(const StageContext& stage, engine::SceneObject& row, const Playfield& playfield);
void BuildBallOffers(const StageContext& stage, engine::SceneObject& row);
void BuildSpecialBallOffer(const StageContext& stage, engine::SceneObject& row, const Playfield& playfield);
void BuildBundleCards(const StageContext& stage);
void BuildShop(const StageContext& stage);
