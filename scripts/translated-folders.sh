#!/usr/bin/env bash
# The folders whose texts the program shows, one a line: each has its own
# translation source per language.
echo app backup bible config dialogs editor export formats import main model platform project session settings story | tr ' ' '\n'
