#pragma once
#include "Script.h"

#include <QLatin1String>

class Drive;
struct Answer;

/// A step the tool knows: its verb, what it takes after it, and what it does.
struct StepKind {
    QLatin1String verb;
    Shape shape;
    Answer (*perform)(Drive&, const Step&);
    /// Whether the step looks at the screen frame by frame until it holds, so that the frame
    /// before it, in which the last step lands, is its own first.
    bool watches = false;
    /// Whether the step belongs to the way in, from the app's start to its lobby: a step of another
    /// kind ends the start, whose time the drive fast-forwards.
    bool entrance = false;
};

namespace StepTable {

/// The step called `verb`, or null.
const StepKind* find(QStringView verb);

}  // namespace StepTable
