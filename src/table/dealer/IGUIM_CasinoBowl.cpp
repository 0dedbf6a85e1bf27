/*
 * Passes the bowl's calls on to the loaded table's batDia, looked up afresh each time, so a call
 * with no table or no bowl does nothing. The Bầu Cua shake works on items of its own: the
 * animation takes the still bowl's place until a scheduled call brings it back. Dice results take
 * their pictures from batDia's list and are then shown through ShowGoDice.
 */
#include "Engine.h"
#include "GameManager.h"
#include "IGUIM_Casino.h"

namespace {
BatDia* bowl(const char* what)
{
    IGUIM_Casino* table = IGUIM_Casino::instance();
    if (!table)
        qCWarning(lcTable) << what << ": no dealer table is loaded";
    return table ? table->batDia.data() : nullptr;
}
}  // namespace

void IGUIM_Casino::StartShake()
{
    if (BatDia* bat = bowl("StartShake"))
        bat->StartShake();
}

void IGUIM_Casino::StopShake()
{
    if (BatDia* bat = bowl("StopShake"))
        bat->StopShake();
}

void IGUIM_Casino::Open()
{
    if (BatDia* bat = bowl("Open"))
        bat->Open();
}

void IGUIM_Casino::Close()
{
    if (BatDia* bat = bowl("Close"))
        bat->Close();
}

void IGUIM_Casino::SetVis(const QList<qint32>& faces)
{
    if (BatDia* bat = bowl("SetVis"))
        bat->SetVis(faces);
}

void IGUIM_Casino::SetTime(float seconds)
{
    if (BatDia* bat = bowl("SetTime"))
        bat->SetTime(seconds);
}

void IGUIM_Casino::HideBatDia()
{
    if (BatDia* bat = bowl("HideBatDia"))
        bat->SetCanvasBat(false);
}

void IGUIM_Casino::ActiveAnimaBauCua()
{
    if (!animaBauCua)
        return;
    if (QQuickItem* shaking = animaBauCua->parentItem())
        shaking->setVisible(true);
    animaBauCua->Play(QStringLiteral("AniShakeBauCua"));
    if (!batBauCua)
        return;
    batBauCua->setVisible(false);
    // The scheduled call may outlive the item, so it holds a guarded pointer and tests it when it
    // fires.
    QPointer<QQuickItem> still = batBauCua;
    engine().scheduler().invoke(life(), QStringLiteral("IGUIM_CasinoBauCuaShake"), bauCuaShake, [still] {
        if (still)
            still->setVisible(true);
    });
}

void IGUIM_Casino::SetResultDice(const QList<qint32>& faces)
{
    IGUIM_Casino* table = instance();
    if (!table)
        return;
    const QList<QUrl> pictures = table->batDia ? table->batDia->taixiuVisSprite : QList<QUrl>{};
    for (qsizetype i = 0; i < table->diceResults.size() && i < faces.size(); ++i) {
        // Faces count from 1 and pictures from 0: face 3 takes pictures[2], while face 0 gives -1
        // and leaves the die's picture as it was.
        const qint32 face = faces[i] - 1;
        if (table->diceResults[i] && face >= 0 && face < pictures.size())
            table->diceResults[i]->setSource(pictures[face]);
    }
    table->ShowGoDice();
}

void IGUIM_Casino::ShowGoDice()
{
    if (goDiceResult)
        goDiceResult->setVisible(true);
}
