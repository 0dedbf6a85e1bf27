#pragma once
#include "AlphaAnima.h"

/// A fade like AlphaAnima that remembers its two opacities as created, so a
/// screen can reset them before each show (the Tài Xỉu notice does).
class AlphaCanvasGruopAnima : public AlphaAnima {
    Q_OBJECT
    QML_NAMED_ELEMENT(AlphaCanvasGruopAnima)
    Q_PROPERTY(double dataFrom MEMBER dataFrom NOTIFY settingsChanged)
    Q_PROPERTY(double dataTo MEMBER dataTo NOTIFY settingsChanged)

public:
    using AlphaAnima::AlphaAnima;

    Q_INVOKABLE void ResetData()
    {
        writePoFrom(dataFrom);
        writePoTo(dataTo);
    }
    Q_INVOKABLE void setPoFromOfDataFrom() { writePoFrom(dataFrom); }
    Q_INVOKABLE void setPoToOfDataTO() { writePoTo(dataTo); }

    double dataFrom = 0, dataTo = 0;

protected:
    void created() override
    {
        AlphaAnima::created();
        dataFrom = poFrom();
        dataTo = poTo();
    }
};
