#pragma once
#include <QString>

/// The small markup of our own texts: <b>…</b>, <i>…</i>, <color=#RRGGBB[AA]>…</color>
/// and <size=N>…</size> (pixels), with &lt; and &amp; for the two special signs.
/// Values from outside go in through escape(), so they always read as they are.
namespace Markup {
/// Makes `value` safe to put inside markup.
QString escape(const QString& value);
/// Converts markup to the rich text a Qt Quick Text shows. Anything that is
/// not one of our tags shows as written; no other rich text can come out.
QString toRichText(const QString& markup);
/// The words a player reads, tags removed.
QString toPlain(const QString& markup);
}  // namespace Markup
