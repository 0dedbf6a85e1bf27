#pragma once
#include "NetFixture.h"
#include "WarpClient.h"

#include <memory>

/// A fixture over `Base` with a client of its own on the engine's scheduler: what it
/// sends lands on a recording link, and what it tells the player in recorded feedback.
template <typename Base>
class WithRecordedClient : public Base {
protected:
    RecordingLink link;
    RecordedFeedback feedback;
    std::unique_ptr<WarpClient> client;

    void connectClient() { client = std::make_unique<WarpClient>(this->engine->scheduler(), link, feedback); }
};
