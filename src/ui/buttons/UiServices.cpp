/*
 * Holds one shared set of service pointers; set replaces the whole set.
 */
#include "UiServices.h"

namespace {
UiServices& slot()
{
    static UiServices services;
    return services;
}
}  // namespace

void UiServices::set(const UiServices& services) { slot() = services; }

const UiServices& UiServices::get() { return slot(); }
