/*
 * Holds one of two sets of objects: a window with live input, or an offscreen context with a
 * render target; both have a view. The members of the other set stay null, and the methods choose
 * their path by testing them. A frame polls first, so that the engine has the current size, then
 * draws or shows; saving comes after a drawing.
 */
#include "app/view_session.h"

#include "engine/application.h"

std::unique_ptr<ViewSession> ViewSession::OpenWindow(const platform::WindowOptions& options, std::string& error) {
    std::unique_ptr<platform::Window> window = platform::Window::Open(options, error);
    if (!window) return nullptr;
    std::unique_ptr<ViewSession> session(new ViewSession());
    session->window_ = std::move(window);
    session->view_ = std::make_unique<platform::GameView>();
    // The input is built on the window, so the window has to outlive it.
    session->input_ = std::make_unique<platform::LiveInput>(*session->window_);
    return session;
}

std::unique_ptr<ViewSession> ViewSession::OpenOffscreen(glm::ivec2 size, std::string& error) {
    std::unique_ptr<platform::OffscreenContext> context = platform::OffscreenContext::Open(error);
    if (!context) return nullptr;
    std::unique_ptr<ViewSession> session(new ViewSession());
    session->offscreen_ = std::move(context);
    session->target_ = std::make_unique<platform::RenderTarget>(size);
    session->view_ = std::make_unique<platform::GameView>();
    return session;
}

ViewSession::~ViewSession() {
    // GL objects go while their context is still there.
    input_.reset();
    view_.reset();
    target_.reset();
    offscreen_.reset();
    window_.reset();
}

// Without a window there is a target, since each way of opening sets one of them.
glm::ivec2 ViewSession::size() const { return window_ ? window_->drawableSize() : target_->size(); }

void ViewSession::Poll(engine::Engine& engine, float dt) {
    // The engine's screen is what is drawn into, in its pixels.
    const glm::ivec2 drawn = size();
    // A drawable without width or height leaves the engine's last screen size in place.
    if (drawn.x > 0 && drawn.y > 0) engine::Screen::SetSize(drawn.x, drawn.y);
    if (input_) input_->Poll(engine, dt);
}

void ViewSession::Draw(engine::Engine& engine) {
    if (target_) target_->Bind();
    view_->Draw(engine, size(), input_ ? input_->pointer() : platform::UiPointer{});
}

bool ViewSession::Show(engine::Engine& engine) {
    // Nothing is drawn to a window destroyed from outside: the next poll quits.
    if (window_ && window_->destroyedNow()) return false;
    if (target_) target_->Bind();
    // Presenting is tied to a new drawing, while the cursor and the texture cameras are served on
    // unchanged frames too.
    const bool drew = view_->DrawIfChanged(engine, size(), input_ ? input_->pointer() : platform::UiPointer{});
    if (drew && window_) window_->Present();
    if (input_) input_->ApplyCursor(engine);
    view_->RefreshTextureCameras(engine);
    return drew;
}

// The size is asked for now, not remembered from the drawing, so save before the window can change
// size.
bool ViewSession::Save(const std::filesystem::path& path, std::string& error) const {
    return view_->SavePng(path, size(), error);
}
