import QtQuick
import Halvex.Payments

// The store page: three packs, each bought through the device's store.
Item {
    id: page

    PurchaserManagement {
        id: seller
        kProductIDs: ["xu_pack_1", "xu_pack_2", "xu_pack_3"]
        rewardProductIDs: ["1000000", "2000000", "3000000"]
    }

    Row {
        id: packs
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 24
        PopulateIAPItems {
            numberToCreate: 3
            itemTemplate: Component {
                PackView { onBuy: (productId) => seller.BuyProductIDEvent(productId) }
            }
        }
    }
}
