# make run   - build (release) and start the course
# make test  - debug build with AddressSanitizer and UndefinedBehaviorSanitizer, then ctest
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
DEBUG_DIR := build/debug

.PHONY: run test build deps clean

deps:
	@scripts/deps

build: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DPIANO_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: build
	@scripts/run-course $(RELEASE_DIR)

test:
	@scripts/deps --test
	cmake -S . -B $(DEBUG_DIR) -DCMAKE_BUILD_TYPE=Debug -DPIANO_SANITIZE=ON
	cmake --build $(DEBUG_DIR) -j $(JOBS)
	ctest --test-dir $(DEBUG_DIR) --output-on-failure -j $(JOBS)

clean:
	rm -rf build
