/*
 * Pairs the resource path of a menu picture with a fixed English description in one constant
 * table, so giving a picture its text means adding an entry here under the same path.
 */
#include "art/pictures.h"

#include <QHash>

namespace qv {

// The table is built on the first call and kept for later ones, which only look up. Keys match
// exactly, prefix included and without a file extension: ":/pictures/test1-pisa" is found,
// "test1-pisa" or ":/pictures/test1-pisa.png" is not. If a key were listed twice, the later text
// would win.
QString pictureDescription(const QString& stem) {
    static const QHash<QString, QString> descriptions{
        {QStringLiteral(":/pictures/test1-pisa"),
         QStringLiteral("The white marble bell tower of Pisa leaning far to the right on a green lawn, beside the "
                        "domed cathedral, with a few people walking on the grass.")},
        {QStringLiteral(":/pictures/test2-dike"),
         QStringLiteral("A river dike broken through in a storm: water pours through the gap onto the flooded land "
                        "behind it, past a windmill, willows and a half-submerged farmhouse.")},
        {QStringLiteral(":/pictures/test3-quicksand"),
         QStringLiteral("A cheerful student floating waist-deep in a tank of sand and waving, while water from a "
                        "raised tank flows up through the sand and out over the rim into a bucket.")},
        {QStringLiteral(":/pictures/test4-subsidence"),
         QStringLiteral("A row of old brick houses on wooden piles above a street that has sunk, the ground fallen "
                        "away from under the front steps and the tops of the piles laid bare.")},
        {QStringLiteral(":/pictures/test5-landslide"),
         QStringLiteral("A tip of black colliery waste on a rainy hillside has slid down as a long dark tongue and "
                        "buried rows of terraced houses in the valley below.")},
        {QStringLiteral(":/pictures/test6-metro"),
         QStringLiteral("A deep construction pit for the metro between sheet pile walls, braced by struts, with an "
                        "excavator and a concrete tunnel section at the bottom, a crane above and city buildings on "
                        "either side.")},
        {QStringLiteral(":/pictures/test7-earthquake"),
         QStringLiteral("A city street after the earthquake: the roadway torn open by a long crack, buildings "
                        "leaning and half collapsed on both sides, and smoke from fires hanging over everything.")},
    };
    // An unknown stem, such as ":/pictures/test8", yields a default-constructed QString, so
    // isEmpty() is true and nothing is inserted. A found text is returned as a QString sharing the
    // table's data, so no characters are copied.
    return descriptions.value(stem);
}

}  // namespace qv
