#include "Drive.h"

#include "StepTable.h"
#include "Waiter.h"

Answer Drive::perform(const Step& step)
{
    const StepKind* kind = StepTable::find(step.verb);
    if (!kind)
        return Answer::failure(QStringLiteral("no step is called \"%1\"").arg(step.verb));
    if (const QString why = Script::mismatch(step, kind->shape); !why.isEmpty())
        return Answer::failure(why);
    m_waiter.settle();
    return kind->perform(*this, step);
}
