#!/usr/bin/env bash
# The browser build and its end-to-end scenarios in headless chromium (web/e2e/run.sh).
set -euo pipefail
exec bash "$(dirname "$0")/../../web/e2e/run.sh"
