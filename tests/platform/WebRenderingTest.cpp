/*
 * Runs two tables of cases against the WebRendering helpers. One passes OpenGL renderer strings to
 * isSoftwareRenderer, the other fills a temporary folder with files and asks hasGraphicsDevice
 * about it. Each table row carries its input and the expected answer and becomes a test of its own
 * through the parameterised suites below. The two halves share no state.
 */
#include "support/CaseNames.h"
#include "platform/WebRendering.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <vector>

#include <gtest/gtest.h>

struct RendererCase {
    const char* renderer;
    // False stands for a failed OpenGL context. The one row that uses it has an empty renderer
    // string and still expects software drawing.
    bool contextMade;
    bool software;
};

class WebRenderingChoice : public ::testing::TestWithParam<RendererCase> {};

TEST_P(WebRenderingChoice, OnlyProcessorRasterisersOrNoOpenGLTakeTheSoftwareDrawing)
{
    const RendererCase& c = GetParam();
    EXPECT_EQ(WebRendering::isSoftwareRenderer(QString::fromUtf8(c.renderer), c.contextMade), c.software) << c.renderer;
}

INSTANTIATE_TEST_SUITE_P(
    Renderers, WebRenderingChoice,
    ::testing::Values(RendererCase{"llvmpipe (LLVM 15.0.6, 256 bits)", true, true},
                      RendererCase{"softpipe", true, true},
                      RendererCase{"Software Rasterizer", true, true},
                      RendererCase{"Mesa swrast", true, true},
                      RendererCase{"", false, true},
                      // Hardware drivers: a GPU compiled through LLVM is not the LLVM rasteriser.
                      RendererCase{"AMD Radeon RX 5700 (radeonsi, navi10, LLVM 15.0.6, DRM 3.49, 6.1.0)", true, false},
                      RendererCase{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", true, false},
                      RendererCase{"NVIDIA GeForce RTX 3060/PCIe/SSE2", true, false},
                      RendererCase{"virgl (Intel(R) Iris Xe Graphics)", true, false}), TestSupport::CaseByFields());

struct DeviceCase {
    const char* name;
    std::vector<const char*> files;  // made under the device folder
    bool device;
};

class GraphicsDeviceFolder : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(GraphicsDeviceFolder, OnlyADrmNodeOrAVendorDeviceCountsAsAGraphicsDevice)
{
    const DeviceCase& c = GetParam();
    // A new folder for each case, removed when the test body ends, so files of one case cannot
    // affect the next.
    QTemporaryDir dev;
    ASSERT_TRUE(dev.isValid());
    for (const char* f : c.files) {
        const QString path = dev.filePath(QString::fromUtf8(f));
        // QFile::open does not create missing folders, so the parent comes first: "dri/renderD128"
        // needs "dri".
        QDir().mkpath(QFileInfo(path).path());
        // These are empty regular files, so the cases that expect true hold only while the check
        // does not ask for a real device node.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << f;
    }
    EXPECT_EQ(WebRendering::hasGraphicsDevice(dev.path()), c.device) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Devices, GraphicsDeviceFolder,
    ::testing::Values(DeviceCase{"nothing", {}, false},
                      DeviceCase{"only other devices", {"null", "tty0", "fb0"}, false},
                      DeviceCase{"a dri folder without nodes", {"dri/by-path/readme"}, false},
                      DeviceCase{"a render node", {"dri/renderD128"}, true},
                      DeviceCase{"a card", {"dri/card0"}, true},
                      DeviceCase{"a vendor device", {"nvidia0"}, true},
                      DeviceCase{"the vendor's control device alone", {"nvidiactl"}, false}), TestSupport::CaseByName());
