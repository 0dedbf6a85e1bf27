#pragma once
// What the payment windows' files share: texts written in UTF-8, the
// player's Xu, a form row's inputs and labels, and the payments' notice.
#include "InforViewAllObjec.h"
#include "ShellState.h"
#include "ZODIR.h"

#include <QString>

namespace PaymentParts {
/// The title of the payments' notices.
inline const QString noticeTitle = QStringLiteral("Thông Báo");

/// A text of ours, written in UTF-8.
inline QString text(const char* utf8) { return QString::fromUtf8(utf8); }

/// The player's Xu as the shell last heard them.
inline qint64 gold() { return ShellState::me ? ShellState::me->gold : 0; }

/// The row's input at `index`; none past its last.
inline InputField* input(InforViewAllObjec* holder, int index)
{
    return holder && index < holder->inputs.size() ? holder->inputs[index] : nullptr;
}

/// Shows `shown` on the row's label at `index`; nothing past its last.
inline void setLabel(InforViewAllObjec* holder, int index, const QString& shown)
{
    if (holder && index < holder->labels.size() && holder->labels[index])
        holder->labels[index]->setText(shown);
}

/// The payments' notice of `message`, with `button`'s text on its button when given.
inline void tell(const QString& message, const QString& button = {})
{
    ZODIR::ShowMessage({.TitleText = noticeTitle, .ContentText = message, .Button1Text = button});
}
}  // namespace PaymentParts
