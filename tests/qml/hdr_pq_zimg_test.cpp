// The HDR brightness card's perceptual (SMPTE ST 2084, PQ) scale functions
// against an independent implementation of the curve: libzimg converting a
// one-row float image between PQ and linear light with equal primaries, so
// that only the transfer function acts. The card is the program's own
// document, loaded from the resources in a QML engine.
#include "qmlregistration/qmlregistrations.h"
#include "style/interfacestyle.h"

#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QString>
#include <QUrl>

#include <gtest/gtest.h>
#include <zimg.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Luminances of the table, in nits.
constexpr std::array<float, 10> kNits = {0.0001F, 0.001F, 0.1F,    1.0F,    10.0F,
                                         100.0F,  203.0F, 1000.0F, 4000.0F, 10000.0F};
// zimg's linear light is relative to this luminance (its default, set here
// so that the scaling does not hang on a default).
constexpr double kNominalPeakNits = 100.0;
// zimg works in single precision: its PQ-to-linear results differ from the
// double-precision curve by up to about 2e-5 of the value.
constexpr double kRelativeTolerance = 1e-4;

struct AlignedFree {
    void operator()(void* pointer) const { std::free(pointer); }
};
using AlignedBuffer = std::unique_ptr<void, AlignedFree>;

AlignedBuffer alignedBuffer(size_t bytes)
{
    constexpr size_t kAlignment = 64;
    const size_t rounded = (bytes + kAlignment - 1) / kAlignment * kAlignment;
    return AlignedBuffer(std::aligned_alloc(kAlignment, rounded == 0 ? kAlignment : rounded));
}

std::string zimgError()
{
    char message[1024] = {};
    zimg_get_last_error(message, sizeof(message));
    return message;
}

zimg_image_format rowFormat(unsigned width, zimg_transfer_characteristics_e transfer)
{
    zimg_image_format format;
    zimg_image_format_default(&format, ZIMG_API_VERSION);
    format.width = width;
    format.height = 1;
    format.pixel_type = ZIMG_PIXEL_FLOAT;
    format.color_family = ZIMG_COLOR_RGB;
    format.matrix_coefficients = ZIMG_MATRIX_RGB;
    format.color_primaries = ZIMG_PRIMARIES_BT2020;
    format.transfer_characteristics = transfer;
    format.pixel_range = ZIMG_RANGE_FULL;
    return format;
}

// One grey row through zimg from one transfer to the other; empty on failure
// (the reason goes to the test's output).
std::vector<float> convertRow(const std::vector<float>& row, zimg_transfer_characteristics_e from,
                              zimg_transfer_characteristics_e to)
{
    const auto width = static_cast<unsigned>(row.size());
    const zimg_image_format source = rowFormat(width, from);
    const zimg_image_format target = rowFormat(width, to);
    zimg_graph_builder_params params;
    zimg_graph_builder_params_default(&params, ZIMG_API_VERSION);
    params.nominal_peak_luminance = kNominalPeakNits;
    params.allow_approximate_gamma = 0;

    std::unique_ptr<zimg_filter_graph, decltype(&zimg_filter_graph_free)> graph(
        zimg_filter_graph_build(&source, &target, &params), &zimg_filter_graph_free);
    if (!graph) {
        ADD_FAILURE() << "zimg graph: " << zimgError();
        return {};
    }
    size_t temporaryBytes = 0;
    if (zimg_filter_graph_get_tmp_size(graph.get(), &temporaryBytes) != ZIMG_ERROR_SUCCESS) {
        ADD_FAILURE() << "zimg temporary size: " << zimgError();
        return {};
    }

    const size_t planeBytes = row.size() * sizeof(float);
    std::array<AlignedBuffer, 3> sourcePlanes;
    std::array<AlignedBuffer, 3> targetPlanes;
    zimg_image_buffer_const sourceBuffer = {ZIMG_API_VERSION, {}};
    zimg_image_buffer targetBuffer = {ZIMG_API_VERSION, {}};
    for (size_t plane = 0; plane < 3; ++plane) {
        sourcePlanes[plane] = alignedBuffer(planeBytes);
        targetPlanes[plane] = alignedBuffer(planeBytes);
        std::copy(row.begin(), row.end(), static_cast<float*>(sourcePlanes[plane].get()));
        sourceBuffer.plane[plane] = {sourcePlanes[plane].get(), static_cast<ptrdiff_t>(planeBytes), ZIMG_BUFFER_MAX};
        targetBuffer.plane[plane] = {targetPlanes[plane].get(), static_cast<ptrdiff_t>(planeBytes), ZIMG_BUFFER_MAX};
    }
    AlignedBuffer temporary = alignedBuffer(temporaryBytes);
    if (zimg_filter_graph_process(graph.get(), &sourceBuffer, &targetBuffer, temporary.get(), nullptr, nullptr, nullptr,
                                  nullptr) != ZIMG_ERROR_SUCCESS) {
        ADD_FAILURE() << "zimg conversion: " << zimgError();
        return {};
    }
    // A grey row: the three planes agree; the first one is the answer.
    const auto* converted = static_cast<const float*>(targetPlanes[0].get());
    return std::vector<float>(converted, converted + row.size());
}

class HdrPqAgainstZimg : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Style::applyInterfaceStyle();
        registerQmlTypes();
    }

    void SetUp() override
    {
        QQmlComponent component(&m_Engine, QUrl(QStringLiteral("qrc:/gui/settings/HdrBrightnessCard.qml")));
        m_Card.reset(component.create());
        ASSERT_TRUE(m_Card) << component.errorString().toStdString();
        QQmlEngine::setObjectOwnership(m_Card.get(), QQmlEngine::CppOwnership);
        m_CardValue = m_Engine.newQObject(m_Card.get());
    }

    double callCard(const char* function, double argument)
    {
        QJSValue callable = m_CardValue.property(QString::fromLatin1(function));
        EXPECT_TRUE(callable.isCallable()) << function;
        const QJSValue result = callable.callWithInstance(m_CardValue, {QJSValue(argument)});
        EXPECT_FALSE(result.isError()) << result.toString().toStdString();
        return result.toNumber();
    }

    QQmlEngine m_Engine;
    std::unique_ptr<QObject> m_Card;
    QJSValue m_CardValue;
};

void expectRelativelyClose(double actual, double expected, const std::string& what)
{
    const double difference = std::fabs(actual - expected);
    EXPECT_LE(difference, kRelativeTolerance * std::fabs(expected))
        << what << ": card " << actual << ", zimg " << expected;
}

TEST_F(HdrPqAgainstZimg, PositionOfALuminanceMatchesZimgsPqSignal)
{
    std::vector<float> linear;
    for (const float nits : kNits) {
        linear.push_back(static_cast<float>(nits / kNominalPeakNits));
    }
    const std::vector<float> signal = convertRow(linear, ZIMG_TRANSFER_LINEAR, ZIMG_TRANSFER_ST2084);
    ASSERT_EQ(signal.size(), kNits.size());
    // zimg's scaling read as meant: 100 nits is a PQ signal of about 0.508.
    EXPECT_NEAR(signal[5], 0.5081, 1e-3);
    for (size_t i = 0; i < kNits.size(); ++i) {
        // The card reads nits; zimg the same single-precision value relative
        // to its nominal peak.
        const double position = callCard("pqPosition", static_cast<double>(linear[i]) * kNominalPeakNits);
        expectRelativelyClose(position, signal[i], std::to_string(kNits[i]) + " nits");
    }
}

TEST_F(HdrPqAgainstZimg, LuminanceOfAPositionMatchesZimgsLinearLight)
{
    // The PQ signals of the table's luminances, in single precision, given
    // to both sides.
    std::vector<float> signal;
    for (const float nits : kNits) {
        signal.push_back(static_cast<float>(callCard("pqPosition", nits)));
    }
    const std::vector<float> linear = convertRow(signal, ZIMG_TRANSFER_ST2084, ZIMG_TRANSFER_LINEAR);
    ASSERT_EQ(linear.size(), kNits.size());
    for (size_t i = 0; i < kNits.size(); ++i) {
        const double nits = callCard("brightnessFromPqPosition", signal[i]);
        expectRelativelyClose(nits, static_cast<double>(linear[i]) * kNominalPeakNits,
                              "position " + std::to_string(signal[i]) + " (" + std::to_string(kNits[i]) + " nits)");
    }
}

} // namespace
