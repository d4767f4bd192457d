// What the customer says: "Hi!" a second after they have walked in, "Thank you!" as they are
// served. The bubbles hang over the customer's head wherever they walk, drawn over the counter
// (which stands in front of the customer), and come and go on the conversation timers.

#include "game/presentation/conversation_character.hpp"
#include "game/presentation/conversation_mother.hpp"
#include "game/presentation/pop_in.hpp"
#include "game/presentation/show_hide.hpp"
#include "game/presentation/tester.hpp"
#include "game/presentation/uncle_uncle.hpp"
#include "game/presentation/visit_cues.hpp"
#include "scenes/art/customer_art.hpp"
#include "scenes/common/ui_build.hpp"
#include "scenes/gameplay/gameplay_builders.hpp"

namespace tilltime::gameplay {
namespace {

// Beside the customer's head, right of the patience bar's left half (local to the customer).
constexpr Vec2 kBubbleAnchor{150, art::kCustomerHeight - 10.0f};

Object& bubble(Object& speech, std::string name, std::string text) {
    Image& picture = ui::image(speech, std::move(name), "speech_bubble", {0, 0});
    picture.raycastTarget = false;
    Object& o = picture.object();
    ui::label(o, "Words", std::move(text), 40, {0, 16}, {220, 70});
    ui::tween<TweenScale>(o, {0.4f, 0.4f, 1}, {1, 1, 1}, {.seconds = 0.3f, .ease = Ease::BackOut});
    o.setActive(false);
    return o;
}

}  // namespace

void buildSpeech(Scene& s) {
    Object& anchor = s.main->CustomerRoot->createChild("SpeechAnchor");
    anchor.transform.position = {kBubbleAnchor.x, kBubbleAnchor.y, 0};

    Object& speech = s.playfield->createChild("Speech");
    speech.add<UncleUncle>().toFollow = &anchor;
    // The bubble's tail points down-left at the anchor.
    Object& bubbles = speech.createChild("Bubbles");
    bubbles.transform.position = {78, 74, 0};

    Object& hi = bubble(bubbles, "Hi", "Hi!");
    hi.add<PopIn>();
    Object& thanks = bubble(bubbles, "ThankYou", "Thank you!");
    ShowHide& showThanks = thanks.add<ShowHide>();

    auto& greeting = speech.add<ConversationCharacter>();
    auto& farewell = speech.add<ConversationMother>();
    Tester& restart = speech.add<Tester>();
    VisitCues& cues = speech.add<VisitCues>();
    // Hello 4 s after they set off (a second after they stop), gone 3 s after they stop.
    cues.onArrive.add(greeting, "ObjectActiveTrue", Ref<Object>(hi));
    cues.onArrive.add(showThanks, "Hide");
    s.main->CustomerRoot->get<TweenPosition>()->onFinished.add(greeting, "ObjectActiveFalse",
                                                               Ref<Object>(hi));
    // Thanks at once, popping in afresh each time, for 3 s as they walk away.
    cues.onServed.add(showThanks, "Show");
    cues.onServed.add(restart, "ResetScale", Ref<Object>(thanks));
    cues.onServed.add(farewell, "ObjectActiveFalse", Ref<Object>(thanks));
}

}  // namespace tilltime::gameplay
