// A touch pad and its reports from the fuzzer. The first bytes describe the
// caps: a count of finger collections, then for each value cap its report
// id, logical and physical range, unit and exponent; every later read of a
// report takes the next bytes (a byte deciding whether the read succeeds,
// then the value or the usages that are on). The frames handed on must keep
// to their limits whatever the device says.
#include "streaming/input/hidtouchpad.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

class Bytes
{
public:
    Bytes(const uint8_t* data, size_t size) : m_Data(data), m_Size(size) {}
    bool empty() const { return m_At >= m_Size; }
    uint8_t u8() { return m_At < m_Size ? m_Data[m_At++] : 0; }
    uint32_t u32()
    {
        uint32_t value = 0;
        for (int i = 0; i < 4; i++) {
            value |= uint32_t(u8()) << (8 * i);
        }
        return value;
    }

private:
    const uint8_t* m_Data;
    size_t m_Size;
    size_t m_At = 0;
};

class FuzzReader : public HidReportReader
{
public:
    explicit FuzzReader(Bytes& bytes) : m_Bytes(bytes) {}

    bool usages(const std::vector<uint8_t>&, uint16_t, uint16_t, uint16_t* list, uint32_t* count) const override
    {
        if ((m_Bytes.u8() & 1) == 0) {
            return false;
        }
        const uint32_t on = m_Bytes.u8() % 20;
        if (on > *count) {
            return false;
        }
        for (uint32_t i = 0; i < on; i++) {
            list[i] = m_Bytes.u8() % 0x60;
        }
        *count = on;
        return true;
    }

    bool usageValue(const std::vector<uint8_t>&, uint16_t, uint16_t, uint16_t, uint32_t* value) const override
    {
        if ((m_Bytes.u8() & 1) == 0) {
            return false;
        }
        *value = m_Bytes.u32();
        return true;
    }

private:
    Bytes& m_Bytes;
};

HidCap cap(uint16_t page, uint16_t link, uint16_t usage, Bytes& bytes)
{
    HidCap result;
    result.usagePage = page;
    result.linkCollection = link;
    const uint8_t shape = bytes.u8();
    result.reportId = shape & 3;
    result.isRange = (shape & 4) != 0;
    result.usageMin = usage;
    result.usageMax = result.isRange ? uint16_t(usage + (shape >> 3)) : usage;
    result.logicalMin = int32_t(bytes.u32());
    result.logicalMax = int32_t(bytes.u32());
    result.physicalMin = int32_t(bytes.u32());
    result.physicalMax = int32_t(bytes.u32());
    result.units = bytes.u32();
    result.unitsExponent = bytes.u8();
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Bytes bytes(data, size);
    HidDeviceCaps caps;
    caps.usagePage = 0x0D;
    caps.usage = 0x05;
    const uint16_t fingers = bytes.u8() % 8;
    caps.buttonCaps.push_back(cap(0x09, 0, 0x01, bytes));
    caps.valueCaps.push_back(cap(0x0D, 0, 0x54, bytes));
    caps.valueCaps.push_back(cap(0x0D, 0, 0x56, bytes));
    for (uint16_t link = 1; link <= fingers; link++) {
        caps.buttonCaps.push_back(cap(0x0D, link, 0x42, bytes));
        caps.valueCaps.push_back(cap(0x0D, link, 0x30, bytes));
        caps.valueCaps.push_back(cap(0x0D, link, 0x51, bytes));
        caps.valueCaps.push_back(cap(0x01, link, 0x30, bytes));
    }
    std::unique_ptr<TouchpadDevice> pad = TouchpadDevice::fromCaps(caps);
    if (pad == nullptr) {
        return 0;
    }
    auto check = [](const TouchpadHandoff& handoff) {
        if (handoff.count < 0 || handoff.count > kMaxTouchpadFrameContacts ||
            (!handoff.hasContacts && handoff.count != 0)) {
            __builtin_trap();
        }
        for (int i = 0; i < handoff.count; i++) {
            if ((i > 0 && handoff.contactIds[i] <= handoff.contactIds[i - 1]) ||
                !(handoff.x[i] >= 0 && handoff.x[i] <= 1) || !(handoff.y[i] >= 0 && handoff.y[i] <= 1) ||
                !(handoff.pressure[i] >= 0 && handoff.pressure[i] <= 1)) {
                __builtin_trap();
            }
        }
    };
    for (int reports = 0; reports < 64 && !bytes.empty(); reports++) {
        const uint8_t reportId = bytes.u8() & 3;
        pad->handleReport(reportId, FuzzReader(bytes), check);
    }
    return 0;
}
