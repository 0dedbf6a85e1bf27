/*
 * Keeps the first manager as the instance until that one is destroyed.
 */
#include "PopupHowToManager.h"

void PopupHowToManager::created()
{
    if (!s_instance)
        s_instance = this;
}

void PopupHowToManager::destroying()
{
    if (s_instance == this)
        s_instance = nullptr;
}
