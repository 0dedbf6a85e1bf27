#pragma once

/// Cutting received bytes into frames beside a bare copy of the same bytes.
void runFrameParseBench();
