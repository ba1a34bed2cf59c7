# Sourced by the bot's tests. field NAME REPORT: that number of the bot's report
field() { grep -oE "\"$1\":[0-9]+" <<<"$2" | cut -d: -f2; }
