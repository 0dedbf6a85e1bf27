import QtQuick
import Halvex.Engine
import Halvex.Ui

// A burst of gold coins that gathers into a seat's money. Tables pool it,
// take one with CoinBurst.take(), place it where the coins come from and aim
// it with SetDestination(); it goes back to the pool by itself. A scene that
// keeps one of its own aims it through `coins`.
Item {
    id: burst
    property alias coins: steering
    width: 0
    height: 0

    ParticleEmitter {
        objectName: "coins"
        burst: 14
        maxParticles: 24
        radius: 70
        lifetime: 1.1
        lifetimeVariation: 0.4
        scaleVariation: 0.3
        spin: 240
        particle: Component {
            Picture {
                width: 44
                height: 44
                source: "qrc:/qt/qml/Halvex/Ui/effects/art/coin.svg"
            }
        }
    }
    CoinBurst { id: steering }
}
