#include "platform/WebRendering.h"

#include <QString>

#include <gtest/gtest.h>

struct RendererCase {
    const char* renderer;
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
                      RendererCase{"virgl (Intel(R) Iris Xe Graphics)", true, false}));
