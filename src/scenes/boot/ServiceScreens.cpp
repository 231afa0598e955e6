/*
 * Draws the screens for the local consent and advertisement services and hands their parts to
 * those services, which fill in the texts and show or hide them. The banner and the full-screen
 * advertisement sit on canvases that survive scene changes, while the consent pop-up belongs to
 * the scene that builds it. Buttons are wired straight to the service's own methods.
 */
#include "scenes/boot/ServiceScreens.h"

#include "scenes/kit/Kit.h"
#include "scenes/stage/StageLayout.h"
#include "services/LocalConsent.h"
#include "services/LocalMediation.h"

using namespace engine;

namespace {

// Advertisements and the consent question have to cover whatever canvas the game has open.
constexpr int kOverTheGame = 100;
// So that a stage can stand its no-ads button on the banner, and dim both behind a panel.
constexpr int kUnderTheGame = -10;

// For canvases that are built once at boot and needed in later scenes too.
SceneObject& KeptScreen(std::string name, int sortOrder) {
    SceneObject& screen = Kit::Screen(std::move(name), sortOrder);
    screen.KeepAcrossScenes();
    return screen;
}

Image& BuildBanner(SceneObject& screen) {
    Image& strip = Kit::Picture(screen, {}, StageLayout::kBanner);
    strip.GetObject().name = "Banner";
    Image& mark = Kit::Well(strip, "Mark", Place::Left(StageLayout::kSide, 0, 108, 72), Theme::kGold);
    Kit::Label(mark, "AD", Place::Fill(8), {.size = Theme::kSmallText});
    Kit::Label(strip, "Banner placeholder", Place::Fill(210, 20, 210, 20), {.color = Theme::kSoftInk});
    // Built hidden, like the full-screen advertisement, so nothing shows until the service
    // switches it on.
    strip.GetObject().SetActive(false);
    return strip;
}

void BuildFullScreen(SceneObject& screen, LocalMediation& mediation) {
    Image& cover = Kit::Picture(screen, {}, Place::Fill(), Theme::kInk);
    cover.GetObject().name = "Advertisement";
    // Keeps taps on the advertisement from reaching the game beneath it.
    cover.blocksPointer = true;

    Image& card = Kit::Card(cover, "Placeholder", Place::Center(0, 120, 880, 940));
    Kit::Picture(card, Art::Rays(), Place::Top(0, 20, 560, 560), Theme::kPurple.WithAlpha(0.3f));
    Kit::Picture(card, Art::Medal("movie", Theme::kPurple), Place::Top(0, 140, 320, 320));
    Kit::Label(card, "PLACEHOLDER", Place::TopBand(560, 100, 48), {.size = Theme::kHugeText});
    // Left empty here, as are the countdown and status texts below. The service holds on to the
    // labels and writes them when an advertisement runs.
    mediation.kindText = Kit::Label(card, "", Place::TopBand(670, 64, 48), {.color = Theme::kPurple});
    Kit::Label(card, "Nothing is being sold here, and nothing was fetched.", Place::TopBand(760, 120, 110),
               {.size = Theme::kSmallText, .color = Theme::kSoftInk, .wrap = true});

    mediation.countdownRing = Kit::ProgressRing(cover, Place::Center(0, -500, 180, 180));
    mediation.countdownText =
        Kit::Label(*mediation.countdownRing, "", Place::Fill(34), {.size = Theme::kHugeText, .color = kWhite});
    mediation.countdownRing->GetObject().name = "AdDone";
    // The countdown ring is itself a button, so it can be pressed where the player has been
    // watching it. It and the close icon both call LocalMediation::Close, which therefore has to
    // cope with either one.
    mediation.doneButton = Kit::MakePressable(*mediation.countdownRing);
    mediation.doneButton->Clicked.Add({mediation, &LocalMediation::Close});
    mediation.statusText = Kit::Label(cover, "", Place::Center(0, -660, 960, 70), {.color = kWhite});
    Kit::IconButton(cover, "AdClose", "close", StageLayout::kShop)
        .button.Clicked.Add({mediation, &LocalMediation::Close});

    // The service gets the cover and not the canvas, so hiding it takes the card, the ring and the
    // close button along while the kept canvas stays active.
    mediation.screen = cover.GetObject();
    mediation.screen->SetActive(false);
}

}  // namespace

void BuildConsentLayer(LocalConsent& consent) {
    const auto popUp = Kit::PopUp(
        Kit::Screen("ConsentScreen", kOverTheGame), "ConsentLayer", "YOUR PRIVACY",
        {.tone = Tone::Blue, .hero = Art::Medal("verified_user", Theme::kBlue), .height = 1060, .width = 920});
    Kit::Label(popUp.card, "May the game keep a record of how it is played?", Place::TopBand(Kit::kBelowHero, 130, 70),
               {.size = Theme::kButtonText, .wrap = true});
    Kit::Label(popUp.card,
               "The record is a file on this device and is never sent anywhere. The game is the same either way.",
               Place::TopBand(650, 160, 80), {.size = Theme::kSmallText + 4, .color = Theme::kSoftInk, .wrap = true});

    // The same size and colour, so that neither answer is the easier one.
    SceneObject& answers = Kit::Group(popUp.card, "Answers", Place::BottomBand(52, 150, 52));
    Kit::Button(answers, "ConsentDecline", "DECLINE", Place::Column(0, 2, 28), {Tone::Blue, Sprite::Icon("close")})
        .button.Clicked.Add({consent, &LocalConsent::Decline});
    Kit::Button(answers, "ConsentAccept", "ACCEPT", Place::Column(1, 2, 28), {Tone::Blue, Sprite::Icon("check")})
        .button.Clicked.Add({consent, &LocalConsent::Accept});
    // The root holds the backdrop as well as the card, so the service can take away the whole
    // question through this one object.
    consent.layer = popUp.root;
}

void BuildAdPlaceholders(LocalMediation& mediation) {
    // The banner goes under the game's canvases and the full-screen advertisement over them, hence
    // two canvases.
    mediation.banner = BuildBanner(KeptScreen("BannerScreen", kUnderTheGame));
    BuildFullScreen(KeptScreen("Advertisements", kOverTheGame), mediation);
}
