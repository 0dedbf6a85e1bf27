#pragma once
#include <QString>
#include <optional>
#include <vector>

/// What a step points at: a text that some label shows, or an object by name.
struct Target {
    enum class Kind { Text, Name };
    Kind kind = Kind::Text;
    QString value;

    /// As a script spells it: "text" or #name.
    QString spelled() const;
};

/// A word of a step after its verb: bare, "quoted" (with \" and \\), or #name.
struct Word {
    enum class Kind { Bare, Quoted, Name };
    Kind kind = Kind::Bare;
    QString text;
};

/// What a step takes after its verb (Script.cpp keeps one rule per value, in this order).
enum class Shape { Nothing, Target, TargetAndText, Seconds, Path, TargetAndLongestWait, TwoTexts, Number, MaybeNumber };

/// One line of a script.
struct Step {
    QString verb;
    std::vector<Word> words;
    QString source;

    /// The first word as a target; only for steps whose shape has one.
    Target target() const;
    /// The words after the target as one text, single-spaced.
    QString text() const;
    /// The only word, for steps that take a number or a path.
    QString argument() const;
};

/// A line read: a step, nothing at all (blank or a # comment), or why it cannot be read.
struct ParsedLine {
    std::optional<Step> step;
    QString error;
};

namespace Script {

ParsedLine parse(QStringView line);

/// Why `step` does not fit `shape`, or an empty text when it does.
QString mismatch(const Step& step, Shape shape);

/// A step's seconds as written: a plain decimal number, or none.
std::optional<double> seconds(const QString& text);

}  // namespace Script
