// The pack library. Until packs are read, it holds no packs.
#include "progress/progress.h"

namespace vantrel {

int Progress::Category() const { return 1; }
bool Progress::RunStrActive() const { return false; }
int Progress::CurrentPack() const { return 0; }
bool Progress::SelectLevel(int, int) { return false; }
bool Progress::StepLevel(bool, bool) { return true; }
bool Progress::IsLastLevel() const { return false; }
bool Progress::IsIntroPack() const { return true; }
int Progress::WorldIndex() const { return 0; }
int Progress::LevelIndex() const { return 0; }
LayerGrid Progress::TileLayer() const { return LayerGrid{}; }
LayerGrid Progress::GemLayer() const { return LayerGrid{}; }
void Progress::RecordReachedLevel() {}
void Progress::UnlockAllLevels() {}

}  // namespace vantrel
