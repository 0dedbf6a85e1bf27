/*
 * Starts three reels and counts their stops, running the action it was given at the third. The
 * first instance created is the shared one; a later one deletes itself.
 */
#include "ManagerAnimaResultFromSuperJackpot.h"

void ManagerAnimaResultFromSuperJackpot::created()
{
    if (s_instance)
        return deleteLater();
    s_instance = this;
}

void ManagerAnimaResultFromSuperJackpot::destroying()
{
    // A rejected duplicate must not clear the pointer to the first instance.
    if (s_instance == this)
        s_instance = nullptr;
}

void ManagerAnimaResultFromSuperJackpot::Show(const QList<int>& faces, std::function<void()> action)
{
    if (faces.size() < 3 || runXiNgauToResultSuperJacks.size() < 3)
        return;
    actionShowMoneyJackpot = std::move(action);
    countResult = 0;
    for (int i = 0; i < 3; ++i)
        if (RunXiNgauToResultSuperJack* reel = runXiNgauToResultSuperJacks[i])
            reel->Run(faces[i], [this] { CheckResult(); });
}

void ManagerAnimaResultFromSuperJackpot::CheckResult()
{
    if (++countResult < 3)
        return;
    countResult = 0;
    // The member is emptied before the call, so an action that starts Show again does not lose the
    // new one.
    if (const std::function<void()> action = std::exchange(actionShowMoneyJackpot, {}))
        action();
}
