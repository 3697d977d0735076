/*
 * Turns the fault options' rule text into FaultRule values and decides which of the radio's
 * answers each rule hits. ParseFaultRule matches the whole trimmed text against one pattern, then
 * checks the kind name, the address range and the counts. A FaultRules object keeps one counter
 * per rule. Take advances that counter for every frame the rule matches, so the order of the
 * frames decides which answers are faulted.
 */
#include "tools/radio-sim/fault_rules.h"

#include <QRegularExpression>

namespace zv::sim {

namespace {

// Accepts only these exact lowercase words. Any other word gives no value, and ParseFaultRule then
// rejects the rule.
std::optional<FrameKind> KindByName(const QString& name)
{
    static const struct {
        const char* name;
        FrameKind kind;
    } kinds[] = {{"program", FrameKind::Program}, {"factory", FrameKind::Factory}, {"ident", FrameKind::Ident},
                 {"read", FrameKind::Read},       {"write", FrameKind::Write},     {"end", FrameKind::End}};
    for (const auto& k : kinds)
        if (name == QLatin1String(k.name))
            return k.kind;
    return std::nullopt;
}

std::optional<int> Number(const QString& text)
{
    bool ok = false;
    // Text starting with "0x" or "0X" is read as hex from the third character on. Anything else is
    // read as decimal. Text that does not convert, including a value too large for int, gives no
    // value.
    const int value = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toInt(&ok, 16)
                                                                                : text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

std::optional<FaultRule> ParseFaultRule(Fault fault, const QString& text)
{
    // The capture groups are: 1 the kind, 2 the address, 3 the first occurrence after "@", and 4
    // the count or "all" after "*". The pattern is static, so it is built only once.
    static const QRegularExpression pattern(
        QStringLiteral("^([a-z]+)(?::(0[xX][0-9a-fA-F]+|[0-9]+))?(?:@([0-9]+))?(?:\\*([0-9]+|all))?$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const std::optional<FrameKind> kind = KindByName(match.captured(1));
    if (!kind)
        return std::nullopt;
    FaultRule rule;
    rule.fault = fault;
    rule.kind = *kind;
    // An address is allowed only for read and write, and it must lie in 0..0x3FFF, the 16 KB
    // memory. Both "ident:5" and "read:0x4000" are refused.
    if (match.hasCaptured(2)) {
        const std::optional<int> address = Number(match.captured(2));
        const bool addressed = *kind == FrameKind::Read || *kind == FrameKind::Write;
        if (!addressed || !address || *address < 0 || *address > 0x3FFF)
            return std::nullopt;
        rule.address = *address;
    }
    if (match.hasCaptured(3)) {
        // A number too large for int converts to 0 here, which the check below then refuses.
        rule.first = match.captured(3).toInt();
        if (rule.first < 1)
            return std::nullopt;
    }
    if (match.hasCaptured(4)) {
        // The word "all" becomes count 0, which means "no end". An explicit "*0" is refused, so a
        // count of 0 can only come from "all".
        rule.count = match.captured(4) == QLatin1String("all") ? 0 : match.captured(4).toInt();
        if (match.captured(4) != QLatin1String("all") && rule.count < 1)
            return std::nullopt;
    }
    return rule;
}

void FaultRules::Add(const FaultRule& rule)
{
    m_entries.append({rule, 0});
}

std::optional<Fault> FaultRules::Take(const Frame& frame)
{
    std::optional<Fault> fault;
    for (Entry& entry : m_entries) {
        const FaultRule& rule = entry.rule;
        if (rule.kind != frame.kind || (rule.address >= 0 && rule.address != frame.address))
            continue;
        // Every matching rule counts the frame, even when an earlier rule already supplied the
        // fault. For "write:0x0100*3" (first 1, count 3) the hits are nth 1, 2 and 3; for
        // "ident@2" only nth 2 is hit.
        const int nth = ++entry.seen;
        const bool hit = nth >= rule.first && (rule.count == 0 || nth < rule.first + rule.count);
        // When several rules hit the same answer, the first one added wins.
        if (hit && !fault)
            fault = rule.fault;
    }
    return fault;
}

}  // namespace zv::sim
