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
};

namespace StepTable {

/// The step called `verb`, or null.
const StepKind* find(QStringView verb);

}  // namespace StepTable
