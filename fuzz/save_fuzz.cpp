// The save file: the strict reader, the reader that recovers what a cut-short file still holds,
// and the whole load of Data\data.prf as the game does it at start-up.
#include "fuzz_support.h"
#include "progress/save_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantrel;
  const std::string_view bytes = fuzz::AsText(data, size);
  SaveData strict;
  if (ParseSaveFile(bytes, strict) == SaveDamage::kNone) SerializeSaveFile(strict);
  SaveData recovered;
  const SaveRecovery recovery = RecoverSaveFile(bytes, recovered);
  DescribeSaveDamage(recovery.damage);
  SerializeSaveFile(recovered);
  return 0;
}
