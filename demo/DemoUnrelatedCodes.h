#pragma once

#include "demo/DemoContext.h"

namespace zolt::demo {

// Court codes left for the accountant to relate, written only when asked for
// (--unrelated-codes): budget revenues with an empty, a dotted and an unknown court code next to
// the valid ones, a deduction on 9510 without its code (and one on another reference, which the
// deduction tab never shows), categories without a court category, two categories sharing
// element and breakdown with different codes, and one used only as the previous plan's category
// of a carried-over payable. The default demo stays fully related.
class DemoUnrelatedCodes
{
public:
    explicit DemoUnrelatedCodes(DemoContext &context) : m_context(context) {}
    void write();

    // The court's revenue code of the deduction written here.
    static QString deductionCode() { return QStringLiteral("97210105"); }

private:
    int fichaOf(const QString &codre) const;
    void writeRevenues();
    void writeCategories();

    DemoContext &m_context;
};

} // namespace zolt::demo
