#pragma once

/// Decoding replies into records beside a bare JSON parse of the same bytes.
void runRecordDecodeBench();
