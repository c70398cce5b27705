#!/usr/bin/env bash
# The browser build played in Debian's headless chromium with a touch screen: builds the
# site (scripts/web; its libraries are cached between runs) and runs web/e2e's scenarios.
# Screenshots are kept in build/web/e2e/. tests/extra/web.sh runs it for scripts/test.
set -euo pipefail
cd "$(dirname "$0")/../.."

OH_WEB_SKIP_SETUP=1 scripts/web --build-only
node --test --test-reporter=spec web/e2e/play.test.mjs
