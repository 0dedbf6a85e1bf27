import QtQuick
import Halvex.Engine
import Halvex.Ui

// The shower of the player's own gain: gold coins thrown up from under the
// felt's middle, tipped back so they seem to fall towards the player. The
// table pools it, places it and takes it back when the shower is over.
Item {
    id: rain
    width: 0
    height: 0
    transform: Rotation {
        axis { x: 1; y: 0; z: 0 }
        angle: -60
    }

    ParticleEmitter {
        objectName: "coin_rain"
        burst: 40
        maxParticles: 48
        radius: 140
        lifetime: 2.1
        lifetimeVariation: 0.3
        speed: 980
        speedVariation: 260
        direction: -90
        spread: 40
        gravity: 1000
        scaleVariation: 0.35
        spin: 300
        particle: Component {
            Picture {
                width: 48
                height: 48
                source: "qrc:/qt/qml/Halvex/Ui/effects/art/coin.svg"
            }
        }
    }
}
