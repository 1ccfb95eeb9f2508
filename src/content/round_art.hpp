#pragma once
// The catalogue's pictures and templates for the shell bonus round: the four round backgrounds
// (one per world of five levels) and the floating worth text.
class AssetManager;

namespace content {

void FillRoundArt(AssetManager& am);

}  // namespace content
