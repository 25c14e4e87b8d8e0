#include "app/CommandLine.h"

#include <cstdio>

namespace CommandLine {

namespace {

void PrintLine(std::FILE *stream, const QString &line) {
  std::fputs(qPrintable(line + QLatin1Char('\n')), stream);
  std::fflush(stream);
}

} // namespace

bool IsOption(const QString &argument) {
  return argument.startsWith(QLatin1Char('-'));
}

Request Requested(const QStringList &arguments) {
  bool help = false;
  bool version = false;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString &argument = arguments.at(i);
    if (!IsOption(argument)) continue;
    if (argument == QLatin1String("--help"))
      help = true;
    else if (argument == QLatin1String("--version"))
      version = true;
    else
      return Request::Refused;
  }
  if (help) return Request::Help;
  if (version) return Request::Version;
  return Request::Play;
}

QString UsageLine() {
  return QStringLiteral(
      "Usage: cityofjokva [--help] [--version] [saved city or file:// address]...");
}

// JOKVA_VERSION is the project's version, handed over by the build.
QString VersionLine() {
  return QStringLiteral("City of Jokva " JOKVA_VERSION);
}

std::optional<int> Answer(const QStringList &arguments) {
  switch (Requested(arguments)) {
  case Request::Play:
    return std::nullopt;
  case Request::Help:
    PrintLine(stdout, UsageLine());
    return 0;
  case Request::Version:
    PrintLine(stdout, VersionLine());
    return 0;
  case Request::Refused:
    PrintLine(stderr, UsageLine());
    return 2;
  }
  return std::nullopt;
}

} // namespace CommandLine
