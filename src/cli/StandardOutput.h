#pragma once

#include <string>
#include <string_view>

struct TraceLoss;

// Which of standard input, output and error were closed when the program started.
struct ClosedStreams {
    bool input = false;
    bool output = false;
    bool error = false;
};

// Opens each closed one of standard input, output and error on /dev/null. Call first of all:
// the next file anything opens would otherwise take its number, and what the program writes
// for the user would land in it (Qt's display connection, a settings file).
ClosedStreams OpenClosedStandardStreams();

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

// Writes `text` to `fd` if that can be done without waiting (a pipe with room, a terminal, a
// file, a socket) and gives it up otherwise. `fd` itself is left as it is: its flags are shared
// with the shell that started the program.
void WriteWithoutWaiting(int fd, std::string_view text);

// Ends the program's trace: lets the writer finish for as long as it makes progress, then,
// if lines were lost, says how many on standard error, once, without waiting on it. Said at the
// end rather than as lines are dropped: only then is the count whole, and a reader that stalls
// now and then costs one line on standard error, not one for every stall.
void FinishTheTrace();

// The note FinishTheTrace writes for `lost`.
std::string LostTraceNote(const TraceLoss& lost);
