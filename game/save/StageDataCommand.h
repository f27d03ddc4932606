#pragma once
// `stormfang stagedata encode|decode IN [OUT]`: writes and reads stage data files outside the
// game, with the same cipher and the same checks as StageDataManager.
//
//   encode IN OUT     IN holds a stage record's JSON; OUT gets its Base64 text (no line break)
//   decode IN [OUT]   IN holds a stage file; OUT (default: standard output) gets the JSON text
//   --key K --iv V    8-byte key and IV (default: the SF_STAGE_KEY / SF_STAGE_IV settings)
//
// Exit code 0 when the file was written; 2 with one line on stderr ("stormfang stagedata: ...")
// for bad arguments, an unreadable input, an input that does not decode, decrypt or parse, or an
// output that cannot be written (an existing OUT is then left as it was).
namespace StageDataCommand {

inline constexpr const char* kName = "stagedata";

// argv[0] is the subcommand's name.
int Run(int argc, char** argv);

}  // namespace StageDataCommand
