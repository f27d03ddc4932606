#pragma once
// The effect preview tool's scene (`--scene fxpreview`, development only): a backdrop to click, two
// arrows to step through the play effects, an instruction board and the effect's name.
namespace FxPreviewScene {
void Build();
}
