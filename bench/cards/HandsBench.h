#pragma once

/// Every five-card hand of the deck labelled by the Mậu Binh evaluator,
/// beside sorting the same cards by rank, as a ratio of the two.
void runHandsBench();
