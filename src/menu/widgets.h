#pragma once

#include "runtime/ui/text.h"

namespace varnel {

/// An entry of the simulation list: it reports a click on the `Button` beside it.
class LevelLoaderRedirect : public Component {
public:
    FIELD(int, index, -1);
    ListenerList<int> OnClick;

protected:
    void OnCreate() override;
};

/// Hides the error panel that it sits on.
class CloseErrorPanel : public Component {
public:
    void Run() { object().SetActive(false); }
    SCENE_ACTION(Run);
};

/// Shows the local time and the day of the week.
class GetTimeAndDay : public Component {
public:
    FIELD(Ref<Text>, TimeText);
    FIELD(Ref<Text>, DayText);

protected:
    void OnUpdate() override;
};

}  // namespace varnel
