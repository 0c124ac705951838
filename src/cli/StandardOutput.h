#pragma once

// The search trace is the program's only output; it must never cost the game. Call once at
// start, before anything is written to standard output.
//
// A reader that goes away (`tessary | head`) makes later writes fail instead of ending the
// process with SIGPIPE: the trace stops, the game and its save at close go on. A handler, not
// SIG_IGN, so that programs started from this one get the default back.
void SurviveAClosedOutput();

// True when standard output is the systemd journal: `journalStream` is the value of
// JOURNAL_STREAM ("device:inode" of the stream systemd connected), and it names what file
// descriptor `fd` is. Null or malformed: false.
bool IsJournalStream(const char* journalStream, int fd);

// A desktop session sends the output of programs it starts to the journal, where two
// computers playing would write megabytes of trace a minute. There, standard output goes to
// /dev/null; on a terminal, a pipe or a file it stays as it is.
void KeepTheTraceOutOfTheJournal(const char* journalStream);
