/*
 * Turns pit indices into the names shown and spoken for them, and a side's bin number back into a
 * pit. The bottom side's bins start at index 0, and the top side's start right after the bottom
 * store; each side's bins are numbered from 1. Texts go through Qt's translator in the PitName
 * context.
 */
#include "ui/PitName.h"

#include <QCoreApplication>
#include <QString>

#include "rules/BoardGeometry.h"

namespace {

constexpr const char* kContext = "PitName";

int FirstBinOf(int side) {
    return side == 0 ? 0 : kBottomStore + 1;
}

// For example, the bottom side's first bin, index 0, gets 0 - 0 + 1 = 1.
int NumberOf(int pit) {
    return pit - FirstBinOf(SideOf(pit)) + 1;
}

bool IsStore(int pit) {
    return pit == StoreOf(SideOf(pit));
}

// Without a translation, the text reads as in English: "1 stone", "4 stones".
QString WithCount(const char* text, int32_t count) {
    const QString translated = QCoreApplication::translate(kContext, text, nullptr, count);
    QString untranslated = QString::fromUtf8(text);
    untranslated.replace(QStringLiteral("%n"), QString::number(count));
    // A translation is taken as found when it differs from the plain text with its count filled
    // in. Otherwise the English "(s)" becomes "s" for every count but 1: a count of 4 gives "4
    // stones", and 1 gives "1 stone".
    if (translated != untranslated) return translated;
    return untranslated.replace(QStringLiteral("(s)"), count == 1 ? "" : "s");
}

}  // namespace

std::string PitPlaceName(int pit) {
    const bool bottom = SideOf(pit) == 0;
    if (IsStore(pit)) {
        return (bottom ? QCoreApplication::translate("PitName", "Bottom store")
                       : QCoreApplication::translate("PitName", "Top store"))
            .toStdString();
    }
    return (bottom ? QCoreApplication::translate("PitName", "Bottom bin %1")
                   : QCoreApplication::translate("PitName", "Top bin %1"))
        .arg(NumberOf(pit))
        .toStdString();
}

std::string PitAccessibleName(int pit, int32_t count) {
    const bool bottom = SideOf(pit) == 0;
    if (IsStore(pit)) {
        return WithCount(bottom ? QT_TRANSLATE_N_NOOP("PitName", "Bottom store, %n stone(s)")
                                : QT_TRANSLATE_N_NOOP("PitName", "Top store, %n stone(s)"),
                         count)
            .toStdString();
    }
    // WithCount fills %n; the bin's number then fills %1.
    return WithCount(bottom ? QT_TRANSLATE_N_NOOP("PitName", "Bottom bin %1, %n stone(s)")
                            : QT_TRANSLATE_N_NOOP("PitName", "Top bin %1, %n stone(s)"),
                     count)
        .arg(NumberOf(pit))
        .toStdString();
}

// The inverse of NumberOf: number 1 of a side gives that side's first bin.
int BinOfNumber(int side, int number) {
    return FirstBinOf(side) + number - 1;
}
