#pragma once

#include "engine/component.hpp"
#include "engine/handle.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"

namespace tilltime {

// Shows an object 4 s (scaled time) after ObjectActiveTrue and hides one 3 s after
// ObjectActiveFalse: the characters' speech bubbles. Each wait acts on the object the field
// holds when it ends, so a later call takes over the earlier waits; a wait ends without acting
// when this component's object is hidden or goes, or when the object it would act on has gone.
template <class Self>
class ConversationTimer : public Behaviour<Self> {
  public:
    static void describe(OpTable& t) {
        t.add<&ConversationTimer::ObjectActiveTrue>("ObjectActiveTrue");
        t.add<&ConversationTimer::ObjectActiveFalse>("ObjectActiveFalse");
    }

    Ref<Object> ObjectToActive;
    Ref<Object> ObjectToDeActive;

    static constexpr double kShowAfter = 4.0;
    static constexpr double kHideAfter = 3.0;

    void ObjectActiveTrue(Object* obj) {
        ObjectToActive = obj;
        this->startRoutine(WaitToActive());
    }
    void ObjectActiveFalse(Object* obj) {
        ObjectToDeActive = obj;
        this->startRoutine(WaitToDeactive());
    }

  private:
    Routine WaitToActive() {
        co_await WaitSeconds{kShowAfter};
        if (Object* o = ObjectToActive.get()) o->setActive(true);
    }
    Routine WaitToDeactive() {
        co_await WaitSeconds{kHideAfter};
        if (Object* o = ObjectToDeActive.get()) o->setActive(false);
    }
};

}  // namespace tilltime
