#pragma once

namespace engine {}

namespace Quarrow::Quarrow_Art {
using namespace engine;
}

namespace PreviewStandaloneScripts {
using namespace engine;
}
